#pragma once
// Frame clock values, read by game code through World::time().

namespace engine {

struct Time {
    float time = 0;                  // game seconds since start, at the start of this frame
    float deltaTime = 0;             // game seconds since the previous frame
    float realtimeSinceStartup = 0;  // real seconds since start, unaffected by the time scale
    float unscaledDeltaTime = 0;     // real seconds since the previous frame
    float timeScale = 1;             // multiplier from real to game time
    long frameCount = 0;             // frames started so far
    int targetFrameRate = 60;        // frames per second the backend aims for
    bool runInBackground = false;    // keep running while the window is not in focus
    double gameClock = 0;            // `time` at full precision, for scheduling
    double realClock = 0;            // `realtimeSinceStartup` at full precision
};

}  // namespace engine
