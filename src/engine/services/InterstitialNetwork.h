/*
 * Sets out how full-screen adverts are loaded and shown, with the outcome told through signals,
 * not return values.
 */
#pragma once

#include <string>

#include "signals/Signal.h"

/// A network of full-screen adverts.
class InterstitialNetwork {
public:
    virtual ~InterstitialNetwork() = default;

    virtual void create(const std::string& appKey) = 0;
    virtual void load() = 0;
    virtual void show() = 0;

    Signal<> loadedSignal;
    Signal<> failedSignal;
    Signal<> closedSignal;
};
