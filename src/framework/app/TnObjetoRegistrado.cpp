#include "framework/app/TnObjetoRegistrado.h"

#include "framework/app/RegistroClasses.h"

TnObjetoRegistrado::~TnObjetoRegistrado() = default;

QString TnObjetoRegistrado::ClassName() const {
    return Nutilform::NomeRegistrado(typeid(*this));
}
