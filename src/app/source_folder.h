#pragma once

#include <string>

/// The checkout that this program was built from, which is where its content lies.
std::string SourceFolder();
