// The types that cross ZEMB32's borders: 32-bit values, the entry into the
// 16-bit partner that the universal thunk hands back, the caller's
// notification procedure and the callback the partner calls.
#pragma once

#include <cstdint>

// Every function that crosses the library's border uses the Windows standard
// calling convention on 32-bit x86. The host build has one convention only.
#if defined(_WIN32) && defined(__i386__)
#define ZEMB_STDCALL __attribute__((stdcall))
#else
#define ZEMB_STDCALL
#endif

namespace tessaro::zemb {

using Dword = std::uint32_t;

// The module handle the platform gives the library's entry point.
using ModuleHandle = void*;

// Entry into the partner's dispatch routine: buffer (translated into a 16-bit
// segmented pointer by the thunk layer), code word, translation list.
using ThunkEntry = Dword(ZEMB_STDCALL*)(void* buffer, Dword codeWord, void** translationList);

// The caller's notification procedure: identifier (low 16 bits), data value.
using NotifyProc = Dword(ZEMB_STDCALL*)(Dword identifier, Dword data);

// What the partner calls to deliver a notification: a buffer whose first
// 16-bit word is the identifier, and the data value.
using NotificationCallback = Dword(ZEMB_STDCALL*)(void* buffer, Dword data);

}  // namespace tessaro::zemb
