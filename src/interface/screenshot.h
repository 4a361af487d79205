#pragma once
/// What is done to a screenshot on its way to a file.

#include <string>

#include "platform/host/host.h"

class Image;

/// Stamps the logo's solid pixels into `main`, with its lower left corner that far from `main`'s. What would fall
/// outside is left out. The logo keeps its own size whatever `logoScale` says.
void CombineLogo(Image& main, const Image& logo, int startX, int startY, float logoScale = 1);

/// Stamps the logo into the lower right corner.
void Sign(Image& shot, const Image& logo);

/// A path in `folder` that is named after the moment and is not taken yet.
std::string NewScreenShotPath(const std::string& folder, Host::DayAndTime moment);
