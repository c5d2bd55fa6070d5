#include "framework/app/TnPerModulos.h"

namespace {
bool valido(int membro) {
    return membro >= 0 && membro < TnPerModulos::Tamanho;
}
}  // namespace

TnPerModulos::TnPerModulos(std::initializer_list<int> membros) {
    for (int membro : membros) Incluir(membro);
}

bool TnPerModulos::Contem(int membro) const {
    return valido(membro) && membros_.test(static_cast<size_t>(membro));
}

TnPerModulos& TnPerModulos::Incluir(int membro) {
    if (valido(membro)) membros_.set(static_cast<size_t>(membro));
    return *this;
}

TnPerModulos& TnPerModulos::Excluir(int membro) {
    if (valido(membro)) membros_.reset(static_cast<size_t>(membro));
    return *this;
}

TnPerModulos TnPerModulos::operator*(const TnPerModulos& outro) const {
    TnPerModulos result;
    result.membros_ = membros_ & outro.membros_;
    return result;
}

TnPerModulos TnPerModulos::operator+(const TnPerModulos& outro) const {
    TnPerModulos result;
    result.membros_ = membros_ | outro.membros_;
    return result;
}
