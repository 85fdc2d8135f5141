// ApplicationOpenURL.cpp -- the application's link request, served by the link opener.
#include "platform/core/Application.h"
#include "platform/services/LinkOpener.h"

void Application::OpenURL(const std::string& url) { LinkOpener::Open(url); }
