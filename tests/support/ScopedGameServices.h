#pragma once
// Installs a changed service table for one test and puts the previous one back afterwards.
#include "app/GameModules.h"
#include "game/shell/GameServices.h"

class ScopedGameServices {
  public:
    // `services` starts as the program's own table, for the test to change.
    ScopedGameServices() : services(pello::gameServices()), saved_(pello::GameServices::shared()) {}
    ~ScopedGameServices() { pello::GameServices::install(saved_); }
    ScopedGameServices(const ScopedGameServices&) = delete;
    ScopedGameServices& operator=(const ScopedGameServices&) = delete;

    // Makes `services` the shared table.
    void install() { pello::GameServices::install(services); }

    pello::GameServices services;

  private:
    pello::GameServices saved_;
};
