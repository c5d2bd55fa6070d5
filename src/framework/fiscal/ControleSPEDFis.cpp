#include "framework/fiscal/ControleSPEDFis.h"

#include <optional>

#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace {

// The switches of a CFGSPEDFIS row, in the order the query reads them.
enum Coluna { RegC113, RegC160, RegC165, RegC170, RegC191, RegD130, DesabilitaInfCompl0450, TotalColunas };

struct Perfil {
    bool chaves[TotalColunas] = {};
};

bool ligado(const QVariant& valor) {
    return !valor.isNull() && valor.toString().trimmed() == u"1"_s;
}

std::optional<Perfil> lerPerfil(int codigoEmpresa, int codigoEstab) {
    auto cursor = nDMConexao().ExecuteQuery(
        u"select REGC113, REGC160, REGC165, REGC170, REGC191, REGD130, DESABILITAINFCOMPL0450 "
        "from CFGSPEDFIS where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab"_s,
        {codigoEmpresa, codigoEstab});
    if (!cursor->next()) return std::nullopt;
    Perfil perfil;
    for (int i = 0; i < TotalColunas; ++i) perfil.chaves[i] = ligado(cursor->value(i));
    return perfil;
}

}  // namespace

struct TnUtilSPEDFiscal::Dados {
    std::optional<int> empresa;
    std::optional<int> estab;
    bool lido = false;
    QString conexao;  // where the row was read
    std::optional<Perfil> perfil;

    void esquecer() {
        lido = false;
        perfil.reset();
    }

    // The row of the position, read when not yet read or read from another connection.
    const std::optional<Perfil>& atual() {
        if (!empresa || !estab) {
            esquecer();
            return perfil;
        }
        const QString conexaoAtual = nDMConexao().config().descricao();
        if (!lido || conexao != conexaoAtual) {
            perfil = lerPerfil(*empresa, *estab);
            conexao = conexaoAtual;
            lido = true;
        }
        return perfil;
    }

    bool chave(Coluna coluna) {
        const auto& linha = atual();
        return linha && linha->chaves[coluna];
    }
};

TnUtilSPEDFiscal::TnUtilSPEDFiscal() : dados_(std::make_unique<Dados>()) {}
TnUtilSPEDFiscal::~TnUtilSPEDFiscal() = default;

void TnUtilSPEDFiscal::SetCodigoEmpresa(int codigoEmpresa) {
    if (dados_->empresa == codigoEmpresa) return;
    dados_->empresa = codigoEmpresa;
    dados_->esquecer();
}

void TnUtilSPEDFiscal::SetCodigoEstab(int codigoEstab) {
    if (dados_->estab == codigoEstab) return;
    dados_->estab = codigoEstab;
    dados_->esquecer();
}

int TnUtilSPEDFiscal::GetCodigoEmpresa() const {
    return dados_->empresa.value_or(0);
}

int TnUtilSPEDFiscal::GetCodigoEstab() const {
    return dados_->estab.value_or(0);
}

bool TnUtilSPEDFiscal::Posicionado() const {
    return dados_->empresa && dados_->estab;
}

void TnUtilSPEDFiscal::LimparChaveConfig() {
    dados_->esquecer();
}

void TnUtilSPEDFiscal::CarregarDados(bool forcar) {
    if (forcar) dados_->esquecer();
    dados_->atual();
}

bool TnUtilSPEDFiscal::GetEhOpetanteSPED() {
    return dados_->atual().has_value();
}

bool TnUtilSPEDFiscal::GetGeraC113() {
    return dados_->chave(RegC113);
}

bool TnUtilSPEDFiscal::GetGeraC160() {
    return dados_->chave(RegC160);
}

bool TnUtilSPEDFiscal::GetGeraC165() {
    return dados_->chave(RegC165);
}

bool TnUtilSPEDFiscal::GetGeraC170() {
    return dados_->chave(RegC170);
}

bool TnUtilSPEDFiscal::GetGeraC191() {
    return dados_->chave(RegC191);
}

bool TnUtilSPEDFiscal::GetGeraD130() {
    return dados_->chave(RegD130);
}

bool TnUtilSPEDFiscal::GetDesabilitaInfCompl0450() {
    return dados_->chave(DesabilitaInfCompl0450);
}

namespace {
std::unique_ptr<TnUtilSPEDFiscal>& instancia() {
    static std::unique_ptr<TnUtilSPEDFiscal> controle;
    return controle;
}
}  // namespace

TnUtilSPEDFiscal& ControleSPEDFis() {
    auto& controle = instancia();
    if (!controle) controle = std::make_unique<TnUtilSPEDFiscal>();
    return *controle;
}

void ControleSPEDFisDestroy() {
    instancia().reset();
}
