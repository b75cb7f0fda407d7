#include "FontDatabase.h"

#include <Font_FontMgr.hxx>

#include <future>
#include <mutex>
#include <system_error>

namespace fontdatabase {

namespace {

// The kernel makes its font manager on first use, and that first use is not safe on two
// threads at once: only the worker makes it, and everyone else waits for the worker first.
std::shared_future<void>& loading()
{
    static std::shared_future<void> loaded;
    return loaded;
}

std::once_flag started;

} // namespace

void startLoading()
{
    std::call_once(started, [] {
        try {
            loading() = std::async(std::launch::async, [] { Font_FontMgr::GetInstance(); }).share();
        } catch (const std::system_error&) {
            // No thread to spare: the first label loads the database as it always did.
        }
    });
}

void waitUntilLoaded()
{
    startLoading();
    if (loading().valid())
        loading().wait();
}

} // namespace fontdatabase
