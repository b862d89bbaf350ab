#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Shows the properties only while the server's time can be had.
class CheckInternet final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CheckInternet>& type);

    Engine::Ref<Engine::SceneObject> Another;    ///< shown without a connection
    Engine::Ref<Engine::SceneObject> Propertys;  ///< shown with one
    Engine::Ref<Engine::SceneObject> InternetConnectionPanel;

    /// True when there is **no** connection.
    static bool CheckInternetConnection();

    void ConnectInternet();
};

}  // namespace Game
