// Lets start-up run again in the same process, possibly on another screen or host.
#pragma once

// Forgets what the platform layer works out once per process (device facts, display metrics, the bridges' Java
// objects, callbacks, last touches). Call it after teardown.
void ResetPlatformState();
