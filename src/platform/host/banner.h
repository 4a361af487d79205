#pragma once

#include <string>

/// Lays a few lines over the scene's interface, in place of the last such, by the template "Host/Banner". The template
/// sees to its going away again. A scene without an interface shows nothing.
void ShowBanner(const std::string& text);

/// Likewise by the template "Host/Privacy", which brings its own text and stays until the player closes it.
void ShowPrivacyPage();
