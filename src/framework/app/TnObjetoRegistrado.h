#pragma once

#include <QString>

// Root of every class created by name through the class registry (data modules, processes,
// forms). Kept minimal: what creation by name needs, a virtual destructor and the registered
// name of the object's class.
class TnObjetoRegistrado {
  public:
    TnObjetoRegistrado() = default;
    virtual ~TnObjetoRegistrado();
    TnObjetoRegistrado(const TnObjetoRegistrado&) = delete;
    TnObjetoRegistrado& operator=(const TnObjetoRegistrado&) = delete;

    // The name the object's own class is registered under, as registered; empty when that
    // class is not registered (an abstract base, or a unit that registers nothing).
    QString ClassName() const;
};
