#include "fontsetup.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <system_error>
#include <thread>

namespace common {
namespace {

std::mutex g_readerLock;
std::thread g_reader;

}  // namespace

EarlyFontSetup::EarlyFontSetup()
{
    const std::lock_guard<std::mutex> lock(g_readerLock);
    if (g_reader.joinable())
        return;
    try {
        g_reader = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt's font database reads the set-up itself.
    }
}

EarlyFontSetup::~EarlyFontSetup()
{
    waitForEarlyFontSetup();
}

void waitForEarlyFontSetup()
{
    const std::lock_guard<std::mutex> lock(g_readerLock);
    if (g_reader.joinable())
        g_reader.join();
}

}  // namespace common
