// TriggerProbe.h -- a component that writes every trigger report it gets into a shared log.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"

// Entries read "<own object> <Event> <other object>", e.g. "ball Enter wall".
class TriggerProbe : public Component {
public:
    std::vector<std::string>* log = nullptr;

    void OnTriggerEnter(Collider& other) override { Write("Enter", other.gameObject().name); }
    void OnTriggerStay(Collider& other) override { Write("Stay", other.gameObject().name); }
    void OnTriggerExit(Collider& other) override { Write("Exit", other.gameObject().name); }
    void OnTriggerEnter2D(Collider2D& other) override { Write("Enter2D", other.gameObject().name); }
    void OnTriggerStay2D(Collider2D& other) override { Write("Stay2D", other.gameObject().name); }
    void OnTriggerExit2D(Collider2D& other) override { Write("Exit2D", other.gameObject().name); }

private:
    void Write(const char* event, const std::string& other) {
        if (log) log->push_back(gameObject().name + " " + event + " " + other);
    }
};
