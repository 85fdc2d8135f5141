// CatalogueError.h -- a block catalogue that cannot be used; the message names file and entry.
#pragma once

#include <stdexcept>
#include <string>

class CatalogueError : public std::runtime_error {
public:
    explicit CatalogueError(const std::string& message) : std::runtime_error(message) {}
};
