/*
 * Keeps the pointer to the latest constructed application and forwards a quit request to the
 * director.
 */
#include "engine/base/Application.h"

#include "engine/scene/Director.h"

namespace engine {

namespace {
Application* g_application = nullptr;
}

Application::Application() {
    g_application = this;
}

Application::~Application() {
    // A later object may have replaced this one and must stay registered.
    if (g_application == this) {
        g_application = nullptr;
    }
}

Application* Application::getInstance() {
    return g_application;
}

void Application::requestQuit() {
    Director::instance().end();
}

}  // namespace engine
