// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Preloaded into the game where a graphics driver is loaded and unloaded behind its back: no
// library is ever unloaded, so the leak checker at exit still sees what a driver holds in its
// own variables, and judges that memory as held, not lost. The game's own allocations are judged
// as before.
extern "C" int dlclose(void *) { return 0; }
