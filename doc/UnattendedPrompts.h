#pragma once

class UserPrompts;

// The answers of a document that no one watches (a test, a tool): every question is
// cancelled at once, and every warning and information goes to std::cerr.
UserPrompts& unattendedPrompts();
