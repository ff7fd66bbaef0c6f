#pragma once
// Calls from the game into the page that holds it (web_page.js); each does nothing where the page
// did not set up its side, as under node.

extern "C" {
// Copies the data folder into the browser's IndexedDB now.
void dralen_web_sync_data_dir();
// The run has ended: the page shows its thanks-for-playing card in place of the canvas.
void dralen_web_game_ended();
// 1 when the browser asks for less motion (prefers-reduced-motion), else 0.
int dralen_web_prefers_reduced_motion();
// 1 when the device can vibrate (the Vibration API is there), else 0.
int dralen_web_can_vibrate();
// Vibrates for `milliseconds` where the device can.
void dralen_web_vibrate(int milliseconds);
// 1 while the asset at the path (no extension, under the asset root) is being downloaded; 0 when it
// is here or the page has no such download.
int dralen_web_still_arriving(const char* path);
}
