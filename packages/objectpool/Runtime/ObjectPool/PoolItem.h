#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class Template;
}

namespace Brannock::ObjectPool {

// One configured key of a pool: the template its copies are made from and how many copies
// pre-pooling makes. Each pool derives its own (empty) item class.
class PoolItem {
public:
    virtual ~PoolItem() = default;

    // Copies pre-pooling makes, and the first capacity of the key's queue.
    uint32_t Count = 0;
    // May be empty: the key then stays unconfigured.
    std::shared_ptr<const Engine::Template> Template;

    // Stored as {"Count": n, "Template": "path of a template under content/"}; a template path
    // that names no file logs an error and leaves the template empty.
    void FromJson(const nlohmann::json& j);
};

}  // namespace Brannock::ObjectPool
