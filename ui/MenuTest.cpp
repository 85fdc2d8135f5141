// MenuTest.cpp -- the shadows flag and its key "Shadow".
#include "ui/MenuTest.h"

#include "platform/core/SceneManager.h"
#include "platform/store/Settings.h"

void MenuTest::OnStart() { toogle_ = !toogle_; }

void MenuTest::On_load() {
    Settings::SetInt("Shadow", toogle_ ? 1 : 0);
    SceneManager::Current().LoadScene("models");
}
