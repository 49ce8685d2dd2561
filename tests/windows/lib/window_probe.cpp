// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// usage: zolvenda_window_probe TITLE_START
// Prints, for every visible top-level window whose title begins with TITLE_START, what
// Windows itself says of it: "left top width height client_width client_height owner client_left
// client_top" of its frame and client area, owner 1 where another window owns it, and the client
// area's corner on the screen. Exit code 1 where there is none.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

std::wstring wanted;
int found = 0;

BOOL CALLBACK report(HWND window, LPARAM) {
    wchar_t title[256];
    if (!IsWindowVisible(window) || GetWindowTextW(window, title, 256) <= 0) return TRUE;
    if (std::wstring(title).rfind(wanted, 0) != 0) return TRUE;
    RECT frame, client;
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    POINT corner{0, 0};
    ClientToScreen(window, &corner);
    std::printf("%ld %ld %ld %ld %ld %ld %d %ld %ld\n", frame.left, frame.top,
                frame.right - frame.left, frame.bottom - frame.top, client.right, client.bottom,
                GetWindow(window, GW_OWNER) ? 1 : 0, corner.x, corner.y);
    ++found;
    return TRUE;
}

}  // namespace

// The title as typed, from the wide command line: the narrow one holds only the code page's
// characters.
int main() {
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count != 2) return 2;
    wanted = arguments[1];
    LocalFree(arguments);
    EnumWindows(report, 0);
    return found ? 0 : 1;
}
