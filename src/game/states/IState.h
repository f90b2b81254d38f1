#pragma once

/// One of the screens that the game switches between.
class IState {
public:
    virtual ~IState() = default;

    /// Enters the screen: loads its assets and builds its views.
    virtual void start() = 0;
    /// Leaves the screen: disposes its views and frees or hands over its assets.
    virtual void stop() = 0;
    /// Removes the listeners of the state's outgoing signals.
    virtual void release() = 0;
};
