/*
 * Keeps the latest acceleration that the engine delivers and switches the sensor with the game's
 * state. One listener object, made by s3eAccelerometerListener, stores the reports and watches the
 * foreground and background events. Starting needs that object, while the getters return a default
 * reading without it.
 */
#include "platform/input/accelerometer.h"

#include "engine/events.h"
#include "engine/services.h"
#include "model/game_event.h"
#include "platform/device.h"

namespace {

// About 1 / 0.06, or 16 to 17, reports a second.
constexpr float kIntervalSeconds = 0.06f;

void EnableSensor() {
    Engine::SetAccelerometerInterval(kIntervalSeconds);
    Engine::SetAccelerometerEnabled(true);
}

class AccelerometerListener : public IUnknownObject {
public:
    AccelerometerListener() {
        listener->onAcceleration = [this](const Engine::Acceleration& reported) { acceleration = reported; };
        ObserveGameEvent(GameEventForeground, this, &AccelerometerListener::OnForeground);
        ObserveGameEvent(GameEventBackground, this, &AccelerometerListener::OnBackground);
    }
    ~AccelerometerListener() override {
        StopObservingGameEvents(this);
        // The dispatcher may still hold the engine's listener.
        listener->enabled = false;
    }

    const std::shared_ptr<Engine::AccelerationListener> listener = std::make_shared<Engine::AccelerationListener>();
    Engine::Acceleration acceleration;
    // Records what the game asked for, not whether the sensor is running: it stays true in the
    // background, so that OnForeground knows to switch the sensor on again.
    bool started = false;

private:
    void OnForeground(IUnknownObject*, Model::EventArg*) {
        if (started) EnableSensor();
    }
    void OnBackground(IUnknownObject*, Model::EventArg*) {
        if (started) Engine::SetAccelerometerEnabled(false);
    }
};

AutoRef<AccelerometerListener> accelerometer;

Engine::Acceleration LastAcceleration() { return accelerometer ? accelerometer->acceleration : Engine::Acceleration{}; }

}  // namespace

std::shared_ptr<Engine::AccelerationListener> s3eAccelerometerListener() {
    if (!accelerometer) accelerometer = MakeRef<AccelerometerListener>();
    return accelerometer->listener;
}

void s3eAccelerometerTerminate() { accelerometer.Reset(); }

int s3eAccelerometerStart() {
    if (DeviceManager::IsPCPlatform() || !accelerometer) return kS3eFailure;
    accelerometer->started = true;
    EnableSensor();
    return kS3eSuccess;
}

void s3eAccelerometerStop() {
    // Cleared so that the next foreground event does not wake the sensor.
    if (accelerometer) accelerometer->started = false;
    Engine::SetAccelerometerEnabled(false);
}

double s3eAccelerometerGetX() { return LastAcceleration().x; }
double s3eAccelerometerGetY() { return LastAcceleration().y; }
double s3eAccelerometerGetZ() { return LastAcceleration().z; }
