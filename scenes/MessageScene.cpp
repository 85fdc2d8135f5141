// MessageScene.cpp -- the backdrop, the message and the way out.
#include "scenes/MessageScene.h"

#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Escape asks the application to quit, as closing the window does.
class QuitOnEscape : public Component {
public:
    // GetKeyDown is true only in the frame the key goes down, so holding Escape asks once.
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
    }
};

// Adds one centred line at height `y` from the parent's middle. The callers' lines are 160 apart
// while each box is 200 high, so neighbouring boxes overlap by 40; a text that wraps to fill its
// box would run into the next.
Text* AddLine(GameObject& parent, const std::string& text, float y, int fontSize) {
    GameObject* g = parent.scene().CreateObject("Line", &parent.transform());
    g->AddComponent<RectTransform>()->SetAnchored(Vector2(0.5f, 0.5f), Vector2(0.0f, y), Vector2(1800.0f, 200.0f));
    Text* t = g->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = Color::white();
    t->raycastTarget = false;
    return t;
}

}  // namespace

// Needs nothing but the message: no store, catalogue or world is read, so it can be built when
// those have failed. The lines are children of the backdrop and therefore draw over it.
void BuildMessageScene(Scene& scene, const std::string& message) {
    scene.BeginBuild();
    GameObject* canvas = scene.CreateObject("Message");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<QuitOnEscape>();
    GameObject* backdrop = scene.CreateObject("Backdrop", &canvas->transform());
    backdrop->AddComponent<RectTransform>()->SetStretch();
    backdrop->AddComponent<Image>()->color = Color(0.10f, 0.14f, 0.20f, 1.0f);
    AddLine(*backdrop, "Blockwild cannot start", 160.0f, 64);
    AddLine(*backdrop, message, 0.0f, 34);
    AddLine(*backdrop, "Press Escape or close the window.", -160.0f, 30);
    scene.EndBuild();
}
