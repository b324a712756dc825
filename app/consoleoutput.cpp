// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/consoleoutput.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <string>
#endif

namespace {

bool printToStream(std::FILE* stream, std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

#ifdef _WIN32
// UTF-16 to the console itself: bytes would be read in its code page (866
// on a Russian Windows), and changing that would change it for the console's
// owner too.
bool printToConsole(HANDLE console, std::string_view text)
{
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    DWORD written = 0;
    return WriteConsoleW(console, wide.data(), static_cast<DWORD>(length), &written, nullptr) &&
           written == static_cast<DWORD>(length);
}
#endif

}  // namespace

#ifdef _WIN32
bool printText(std::FILE* stream, std::string_view text)
{
    const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
        DWORD mode = 0;
        return GetConsoleMode(handle, &mode) ? printToConsole(handle, text) : printToStream(stream, text);
    }
    // Started from a console without a redirection: Windows gives a window
    // program no handle to it, so the program borrows the console for the
    // text and lets it go again, and any window that follows runs without.
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return false;
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    bool printed = false;
    if (console != INVALID_HANDLE_VALUE) {
        printed = printToConsole(console, text);
        CloseHandle(console);
    }
    FreeConsole();
    return printed;
}
#else
bool printText(std::FILE* stream, std::string_view text) { return printToStream(stream, text); }
#endif
