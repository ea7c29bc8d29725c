/*
 * Keeps the paths of files being written in a fixed array that a signal handler can walk without
 * allocating. Registering claims a slot, copies the path in and then publishes it; forgetting
 * undoes this in reverse. On a signal the handler unlinks the published paths, restores the
 * default action and raises the signal again. Nothing is removed unless the handlers were
 * installed first.
 */
#include "data/system/temporary_files.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tessaro {

namespace fs = std::filesystem;

namespace {

constexpr int kSlots = 8;
constexpr std::size_t kLongestPath = 4096;

// Fixed storage: the handler may only read plain memory and call unlink.
struct Slot {
    std::atomic<bool> used{false};
    // Set after the path is fully copied; the handler goes by this flag, since a slot in use may
    // still hold half a path.
    std::atomic<bool> ready{false};
#ifdef _WIN32
    wchar_t path[kLongestPath];
#else
    char path[kLongestPath];
#endif
};
Slot g_slots[kSlots];

void RemoveRegistered() {
    for (Slot& s : g_slots) {
        if (!s.ready.load()) continue;
#ifdef _WIN32
        _wunlink(s.path);
#else
        unlink(s.path);
#endif
    }
}

extern "C" void OnInterrupt(int signal) {
    RemoveRegistered();
    // Without the default action back in place, the raise would lead into this handler again
    // instead of ending the program.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

fs::path TemporaryNameIn(const fs::path& folder) {
    static std::mt19937_64 rng(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                               std::random_device{}());
    // Prefix 16, hex digits 16, suffix 4 and the terminator make 37 characters, well within the
    // buffer.
    char name[64];
    std::snprintf(name, sizeof name, "%s%016llx.tmp", kTemporaryPrefix, static_cast<unsigned long long>(rng()));
    return folder / name;
}

bool RegisterTemporary(const fs::path& path) {
    const auto& native = path.native();
    // The terminator needs a place too, so the longest path taken has 4095 units.
    if (native.size() >= kLongestPath) return false;
    for (Slot& s : g_slots) {
        bool expected = false;
        if (!s.used.compare_exchange_strong(expected, true)) continue;
        std::memcpy(s.path, native.c_str(), (native.size() + 1) * sizeof(native[0]));
        s.ready.store(true);
        return true;
    }
    return false;
}

void ForgetTemporary(const fs::path& path) {
    for (Slot& s : g_slots) {
        if (!s.ready.load() || path.native() != s.path) continue;
        // Unpublish before releasing: in the other order a new registration could claim the slot
        // and write its path while the handler still reads it.
        s.ready.store(false);
        s.used.store(false);
        return;
    }
}

void InstallInterruptCleanup() {
    static std::atomic<bool> installed{false};
    if (installed.exchange(true)) return;
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
#ifndef _WIN32
    std::signal(SIGHUP, OnInterrupt);
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

}  // namespace tessaro
