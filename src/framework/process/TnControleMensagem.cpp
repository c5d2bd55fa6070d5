#include "framework/process/TnControleMensagem.h"

using namespace Qt::StringLiterals;

void TnControleMensagem::SetFraListaMensagemTree(const std::shared_ptr<TnListaMensagemTree>& lista) {
    lista_ = lista;
}

void TnControleMensagem::Clear() {
    if (auto lista = lista_.lock()) lista->Limpar();
}

TnTreeNode* TnControleMensagem::adicionar(int tipo, const QString& texto, const QString& chavePai,
                                          const QString& chave) {
    auto lista = lista_.lock();
    if (!lista) return nullptr;
    return lista->Adicionar(tipo, texto, lista->EncontrarNode(chavePai), chave);
}

TnTreeNode* TnControleMensagem::AddErro(const QString& texto, const QString& chavePai, const QString& chave) {
    return adicionar(tmErro, texto, chavePai, chave);
}

TnTreeNode* TnControleMensagem::AddAviso(const QString& texto, const QString& chavePai,
                                         const QString& chave) {
    return adicionar(tmAviso, texto, chavePai, chave);
}

TnTreeNode* TnControleMensagem::AddInconsistencia(const QString& texto, const QString& chavePai,
                                                  const QString& chave) {
    return adicionar(tmAtencao, texto, chavePai, chave);
}

TnTreeNode* TnControleMensagem::AddInformacao(const QString& texto, const QString& chavePai,
                                              const QString& chave) {
    return adicionar(tmInformacao, texto, chavePai, chave);
}

TnTreeNode* TnControleMensagem::AddConfirmacao(const QString& texto, const QString& chavePai,
                                               const QString& chave) {
    return adicionar(tmSucesso, texto, chavePai, chave);
}

TnTreeNode* TnControleMensagem::AddMesagemImageIndex(const QString& texto, const QString& chavePai,
                                                     const QString& chave, int imageIndex) {
    return adicionar(imageIndex, texto, chavePai, chave);
}

QString TnControleMensagem::ChaveEmpresa(int codigoEmpresa) {
    return QString::number(codigoEmpresa);
}

QString TnControleMensagem::ChaveEstab(int codigoEmpresa, int codigoEstab) {
    return QString::number(codigoEmpresa) + u';' + QString::number(codigoEstab);
}

TnTreeNode* TnControleMensagem::CriarNoEmpresa(int codigoEmpresa) {
    const QString chave = ChaveEmpresa(codigoEmpresa);
    if (TnTreeNode* existente = EncontrarNode(chave)) return existente;
    const QString nome = nomeEmpresa_ ? nomeEmpresa_(codigoEmpresa) : QString();
    const QString caption = nome.isEmpty() ? u"%1"_s.arg(codigoEmpresa, 4, 10, QLatin1Char('0'))
                                           : CaptionNoEmpresa(codigoEmpresa, nome);
    return adicionar(tmEmpresa, caption, QString(), chave);
}

TnTreeNode* TnControleMensagem::CriarNoEstab(int codigoEmpresa, int codigoEstab) {
    const QString chave = ChaveEstab(codigoEmpresa, codigoEstab);
    if (TnTreeNode* existente = EncontrarNode(chave)) return existente;
    if (!CriarNoEmpresa(codigoEmpresa)) return nullptr;
    const QString nome = nomeEstab_ ? nomeEstab_(codigoEmpresa, codigoEstab) : QString();
    const QString caption = nome.isEmpty() ? u"%1"_s.arg(codigoEstab, 4, 10, QLatin1Char('0'))
                                           : CaptionNoEmpresa(codigoEstab, nome);
    return adicionar(tmEmpresa, caption, ChaveEmpresa(codigoEmpresa), chave);
}

TnTreeNode* TnControleMensagem::EncontrarNode(const QString& chave) const {
    auto lista = lista_.lock();
    return lista ? lista->EncontrarNode(chave) : nullptr;
}

void TnControleMensagem::ExpandAll() {
    if (auto lista = lista_.lock()) lista->ExpandAll();
}

void TnControleMensagem::SetNomes(NomeEmpresa nomeEmpresa, NomeEstab nomeEstab) {
    nomeEmpresa_ = std::move(nomeEmpresa);
    nomeEstab_ = std::move(nomeEstab);
}

TnControleMensagem& ControleMensagem() {
    static TnControleMensagem controle;
    return controle;
}
