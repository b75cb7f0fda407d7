#pragma once

#include <stdexcept>
#include <string>

// Why a path could not be turned into tool poses, in words for the user.
class DiscretisationError : public std::runtime_error
{
public:
    explicit DiscretisationError(const std::string& what) : std::runtime_error(what) {}
};

// The user cancelled the sampling of a long path: no poses are left, and nothing is wrong.
class SamplingCancelled : public DiscretisationError
{
public:
    SamplingCancelled() : DiscretisationError("The sampling was cancelled") {}
};
