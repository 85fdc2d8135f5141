// MenuScene.h -- builds the main menu scene "Menu": start, rate and warning panels, the menu itself.
#pragma once

class Scene;

// Objects: the menu canvas with its backdrop; the main panel (continue, new game, world size,
// shadows, the skin chooser with its preview); the start panel (title, play); the rate panel;
// the warning panel (hidden) that confirms a new game; the focus underline. The menu object holds
// MenuGL, MenuTest, PersChoose and MenuFocus. Every widget is bound to its operation in the build.
void BuildMenuScene(Scene& scene);
