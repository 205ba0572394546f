#pragma once
// Property-list files. A path ending in "_b" is an enciphered documents file; any other path is a
// plain property list.
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"

#include <string>

namespace pello::Utils {

// Nothing when the file cannot be read. Our containers are always mutable, so the mutability
// option (0, 1, 2) changes nothing; it is kept for callers' sake.
Ref<Dictionary> dictionaryWithContentsOfFile(const std::string& path, int mutability = 0);
Ref<Array> arrayWithContentsOfFile(const std::string& path, int mutability = 0);
// Writes the container enciphered to path + "_b", atomically, after the writes already queued
// (FileWriteQueue), and waits. When it cannot be serialised or written the previous file is
// kept and a line logged. Answers whether the file now holds the container.
bool writeDictionary(Dictionary* dictionary, const std::string& path);
bool writeArray(Array* array, const std::string& path);
// The same without waiting: the writer logs a failure. Answers false only when the container
// cannot be serialised.
bool writeDictionaryInBackground(Dictionary* dictionary, const std::string& path);

} // namespace pello::Utils
