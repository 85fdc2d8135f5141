// PersChoose.cpp -- the chosen skin applied a frame later and stored.
#include "ui/PersChoose.h"

#include "platform/render/Material.h"
#include "platform/store/Settings.h"

void PersChoose::Update() {
    if (!change_mat) return;
    if (mat_pers) mat_pers->mainTexture = textures[number_pers - 1];
    change_mat = false;
    Settings::SetInt("Pers", number_pers - 1);
}

void PersChoose::SkinChoose(int skin) {
    if (skin < 0 || skin >= kSkinCount) return;
    choosen_skin = skin;
    number_pers = skin + 1;
    change_mat = true;
}
