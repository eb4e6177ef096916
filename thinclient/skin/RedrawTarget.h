#pragma once

// An owner of a layered surface that draws it anew when something on it changed.
class RedrawTarget {
public:
    virtual ~RedrawTarget() = default;
    virtual void Recompose() = 0;
};
