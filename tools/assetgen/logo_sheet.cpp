// The title logo sheet: the 320 x 120 logo picture at y 0, a separator row at
// y 120, its mask at y 121 and a separator row at y 241.
#include "tools/assetgen/display_letters.h"
#include "tools/assetgen/sheet_builders.h"

namespace assetgen {

Image BuildLogo(const std::string& pictureDir) {
    const Settings settings(pictureDir + "/logo.txt");
    const LetterShapes shapes = ReadLetterShapes(pictureDir + "/logo_letters.txt");
    const LetterStyle style = ReadLetterStyle(settings, "");
    const std::vector<int> box = settings.Integers("box");  // left top right bottom, inclusive
    if (box.size() != 4) Fail(settings.Path(), settings.Line("box").Number, "box LEFT TOP RIGHT BOTTOM");
    const Image text = PaintDisplayText(shapes, style, settings.Word("text"), box[2] - box[0] + 1);
    if (text.Height() != box[3] - box[1] + 1)
        Fail(settings.Path(), settings.Line("rows").Number,
             "the letters are " + std::to_string(text.Height()) + " pixels high with their outline, the box " +
                 std::to_string(box[3] - box[1] + 1));
    Image picture(320, 120);
    Paste(picture, text, box[0], box[1]);
    Image sheet(320, 242);
    for (int x = 0; x < 320; ++x) {
        sheet.Set(x, 120, kSeparator);
        sheet.Set(x, 241, kSeparator);
    }
    PutWithMask(sheet, picture, 0, 0, 0, 121);
    return sheet;
}

}  // namespace assetgen
