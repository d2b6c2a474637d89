// The last acceleration that the engine reported. Once started, the sensor rests while the game is in the background.
#pragma once

#include <memory>

namespace Engine {
struct AccelerationListener;
}

// For the engine's dispatcher. The first call sets the layer up, and needs the game's event bus.
std::shared_ptr<Engine::AccelerationListener> s3eAccelerometerListener();
// Undoes that, at teardown.
void s3eAccelerometerTerminate();

// Fails before the layer is set up.
int s3eAccelerometerStart();
void s3eAccelerometerStop();
double s3eAccelerometerGetX();
double s3eAccelerometerGetY();
double s3eAccelerometerGetZ();
