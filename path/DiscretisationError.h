#pragma once

#include <stdexcept>
#include <string>

// Why a path could not be turned into tool poses, in words for the user.
class DiscretisationError : public std::runtime_error
{
public:
    explicit DiscretisationError(const std::string& what) : std::runtime_error(what) {}
};
