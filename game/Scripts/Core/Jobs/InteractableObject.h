#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Core/Jobs/BaseJobActor.h"

namespace Geartide {

// A place whose progress fills from 0 towards 1 while it is active and not locked; reaching 1
// finishes it and puts it back at 0.
class InteractableObject : public BaseJobActor {
public:
    Engine::Event<> OnInited;
    Engine::Event<float> ProgressChanged;

    bool IsActive = false;

    float Progress() const { return _progress; }
    // A value approximately equal to the current one is ignored.
    void SetProgress(float value);
    bool Locked() const { return _locked; }
    // Locking also puts the progress at 0.
    void Lock(bool value);
    bool ClearOnStop() const { return _clearOnStop; }
    void SetClearOnStop(bool clear) { _clearOnStop = clear; }

    virtual void OnProgressChanged(float progress) { (void)progress; }
    virtual bool CanUpdateProgress(float step);
    // Inactive and back at 0.
    virtual void Stop();
    virtual void OnInteractFinished();

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void DoJob(float progressStep) override;
    void OnInteractionStarted() override;
    void OnInteractionStopped() override;

    // Fields: those of BaseJobActor, clearOnStop.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    InteractableObject() = default;
    // A copy starts without handlers, at 0.
    InteractableObject(const InteractableObject& other) : BaseJobActor(other), _clearOnStop(other._clearOnStop) {}

private:
    bool _clearOnStop = false;
    float _progress = 0;
    bool _locked = false;
};

}  // namespace Geartide
