/*
 * Returns SOURCE_FOLDER as a string, the root to which WithContent adds "/content".
 */
#include "app/source_folder.h"

std::string SourceFolder() {
    return SOURCE_FOLDER;
}
