#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

class PackageFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The files that ship with the program (the folder Assets/ of the sources), compiled into the program.
namespace PackageFile {

// The whole text of a package file, named by its path in the package with either separator
// ("Assets\\StoreProcedure.txt"). A byte-order mark decides the encoding (UTF-8 without one) and is
// dropped. Throws PackageFileError when there is no such file or its text cannot be decoded.
[[nodiscard]] std::string ReadText(std::string_view path);

} // namespace PackageFile

} // namespace Platform
