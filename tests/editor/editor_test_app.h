#pragma once

// The one application object the editor tests need.

// Creates it on first use, on the offscreen platform unless the environment names another.
void EnsureTestApplication();
