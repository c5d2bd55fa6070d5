#include "framework/fiscal/AutoCodControleICMS.h"

#include <QStringList>
#include <utility>

#include "framework/fiscal/ControleICMSPR.h"
#include "framework/fiscal/ControleICMSSP.h"

using namespace Qt::StringLiterals;

TnAutoCodControleICMS::TnAutoCodControleICMS(QString siglaEstado) : uf_(std::move(siglaEstado)) {}
TnAutoCodControleICMS::~TnAutoCodControleICMS() = default;

namespace {

// AM, AC, TO, RR and PI assess their ICMS only from the SPED adjustment codes: nothing to opt.
class ControleSempreAutomatico final : public TnAutoCodControleICMS {
  public:
    explicit ControleSempreAutomatico(QString uf) : TnAutoCodControleICMS(std::move(uf)) {}
    bool UtilizaCodigosAjuste() override { return true; }
};

// PR and SP: the state's ICMS option in force at the date says whether the establishment chose
// the automatic codes (UTILIZAAUTOCOD '1'). The control reads through a reader of its own, so the
// shared one keeps the position a screen gave it.
template <class Leitor, bool (Leitor::*utilizaAutomatico)()>
class ControlePelaOpcaoICMS final : public TnAutoCodControleICMS {
  public:
    explicit ControlePelaOpcaoICMS(QString uf) : TnAutoCodControleICMS(std::move(uf)) {}
    bool UtilizaCodigosAjuste() override {
        Leitor leitor;
        leitor.Posicionar(GetCodigoEmpresa(), GetCodigoEstab(), GetDataOpcao());
        return (leitor.*utilizaAutomatico)();
    }
};

}  // namespace

namespace Nautocodcontroleicmsfactory_u {

std::unique_ptr<TnAutoCodControleICMS> Factory(const QString& siglaEstado) {
    const QString uf = siglaEstado.trimmed().toUpper();
    static const QStringList sempreAutomaticos = {u"AM"_s, u"AC"_s, u"TO"_s, u"RR"_s, u"PI"_s};
    if (sempreAutomaticos.contains(uf)) return std::make_unique<ControleSempreAutomatico>(uf);
    if (uf == u"PR"_s)
        return std::make_unique<ControlePelaOpcaoICMS<TnUtilICMSPR, &TnUtilICMSPR::GetEhUtilizaAutCodigosPR>>(
            uf);
    if (uf == u"SP"_s)
        return std::make_unique<ControlePelaOpcaoICMS<TnUtilICMSSP, &TnUtilICMSSP::GetUtilizaAutCod>>(uf);
    return nullptr;
}

}  // namespace Nautocodcontroleicmsfactory_u
