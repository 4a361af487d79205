#pragma once

#include <string>
#include <typeinfo>

/// A class's name as content writes it.
std::string TypeName(const std::type_info& type);
