#pragma once
// Calls from the game into the page that holds it (web_page.js); each does nothing where the page
// did not set up its side, as under node.

extern "C" {
// Copies the data folder into the browser's IndexedDB now.
void dralen_web_sync_data_dir();
// The run has ended: the page shows its thanks-for-playing card in place of the canvas.
void dralen_web_game_ended();
// 1 while the asset at the path (no extension, under the asset root) is being downloaded; 0 when it
// is here or the page has no such download.
int dralen_web_still_arriving(const char* path);
}
