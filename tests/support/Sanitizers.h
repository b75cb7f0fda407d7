#pragma once

// True in a build with AddressSanitizer. Its operator new reports a refused allocation and
// aborts instead of throwing std::bad_alloc, so the tests of what the program does short of
// memory cannot run there; everything else does.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool addressSanitized = true;
#else
inline constexpr bool addressSanitized = false;
#endif
