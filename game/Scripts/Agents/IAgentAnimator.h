#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Geartide {

// What an agent asks of its view's animator: parameters by id, a state played by name, and the
// controller it runs. A component of the view answers for it, found in the loaded view; it stands
// between the agents and the engine's animator state machines.
class IAgentAnimator {
public:
    virtual ~IAgentAnimator() = default;

    // The id of a parameter or state name (stable across runs).
    static int StringToHash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
        return static_cast<int>(hash);
    }

    virtual void SetFloat(int id, float value) = 0;
    virtual float GetFloat(int id) const = 0;
    virtual void SetInteger(int id, int value) = 0;
    virtual int GetInteger(int id) const = 0;
    virtual void SetBool(int id, bool value) = 0;
    virtual bool GetBool(int id) const = 0;
    virtual void SetTrigger(int id) = 0;
    virtual void ResetTrigger(int id) = 0;
    virtual void Play(std::string_view stateName) = 0;
    // The controller by its built-in resource path.
    virtual void SetController(const std::string& controller) = 0;
};

}  // namespace Geartide
