#include "shell/VorbSSplash.h"

#include "framework/app/RegistroClasses.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbSSplash)

namespace {

// The products of the suite, one text split at every ";".
const QString ItensSplash =
    u"Contábil;Folha de Pagamento;Cadastros Gerais;Arquivos SPED;Estoque;Patrimônio;Agenda Tributária;"
    "Escrita Fiscal;Gestão do Escritório"_s;

}  // namespace

QStringList TVorbSSplash::GetListaSplashItens() const {
    return ItensSplash.split(u';');
}
