#pragma once

#include <string>

/// Every service of the phone is played by a local provider: it works offline, answers on a later frame (also in a
/// pause), writes what it was asked to the journal, and can be told to misbehave.
namespace Engine::Phone {

/// Tells a provider how to behave from now on. Some modes take a number: "fail-next 3", "delay 2".
/// content/config/Phone.json lists the services with their modes. Throws for one that it does not list.
void SetMode(const std::string& service, const std::string& mode, double number = 0.0);

/// As `SetMode`, unless that has been called for this service.
void SetModeUnlessTold(const std::string& service, const std::string& mode);

/// Replaces one of the settings' texts for this world.
void OverrideSetting(const std::string& name, std::string text);

}  // namespace Engine::Phone
