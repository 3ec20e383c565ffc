// The intro: fly-bys over the logo splash, the typed story and the credits.
#pragma once

namespace shell {

void PlayIntro();

}  // namespace shell
