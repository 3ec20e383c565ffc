#include "screens/saved_data.h"

namespace shell {

SaveRecord SaveData;
int16_t UpdateCheckOff = 0;

}  // namespace shell
