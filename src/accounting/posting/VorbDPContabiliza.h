#pragma once

#include <QDate>
#include <QSet>
#include <QString>

#include "framework/app/TnAction.h"
#include "framework/process/TnDPContabiliza.h"

class TnPerModulos;
class TVorbDMLctoFisCtb;
struct LinhaTabelaCtb;

// The individual posting engine: posts one fiscal record (entry "A", exit "B", withheld entry
// "C", withheld exit "D", payment of a title payable "E" or receivable "F", or an assessed tax)
// through its accounting table. Producers get the shared instance by class name, run
// LimparParamsINI, set the parameters by name and run Executar; a producer that posts the
// tables of one record one after the other runs Inicializar before the record, so that the
// record's earlier postings are deleted once.
class TVorbDPContabiliza : public TnDPContabiliza {
  public:
    TVorbDPContabiliza();

    static QString PegarVerificaSelecao();
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);

    void DataModuleCreate() override;
    void Executar() override;
    void GerarLcto() override;
    void GravarLctoDB() override;
    void LimparLctoDB(const TnRecLctoCtb& linha) override;
    void DepoisGravarLinha(const TnRecLctoCtb& linha, qint64 chaveLctoCtb) override;
    bool CarregarTemp() override;
    void Inicializar() override;
    void ValidarContaCtb(qint64 conta) override;

    QString GetClassDMCtb() const override { return QStringLiteral("TVorbDMLctoFisCtb"); }
    QString GetClassDMErro() const override { return QStringLiteral("TVorbDMListaErro"); }
    QString GetChaveOrigem() const override;
    QString GetCodigoOrigem() const override;
    QString GetOrigemLctoCtb() const override;
    QDate GetDataParam() const override { return dataLctoFis_; }
    bool EhDuplicata() const;

    bool VerificarLctosTemp();
    void CarregarLctosTemp();
    void ArrumarDatasPartidasMensais();
    void AtualizarDadosCabecalho();
    void AtualizarDadosNF();
    void LimparChave() { chaveChecarBD_.clear(); }
    int PegarCodigoEmpresa() const;

    bool TeveEstabDistLctoAnt() const { return teveEstabDistLctoAnt_; }
    void SetTeveEstabDistLctoAnt(bool teve) { teveEstabDistLctoAnt_ = teve; }
    bool EhTabelaCtbEstabDist() const { return ehTabelaCtbEstabDist_; }
    void SetEhTabelaCtbEstabDist(bool eh) { ehTabelaCtbEstabDist_ = eh; }
    bool LancaGerencialGeral() const { return lancaGerencialGeral_; }
    const QString& TextoNumeroDcto() const { return textoNumeroDcto_; }

  private:
    TVorbDMLctoFisCtb& linhas();
    void caminhoIndividual();
    void caminhoLote();
    void ValidarEGravarLcto(bool armazenados);
    void VerificarLancaGerencialGeral(int forma);
    bool TemLctoTmpCtb();
    bool lerLctosTemp();
    QString substituirMarcadores(QString texto);
    double valorPorRegra(const LinhaTabelaCtb& linha);
    void limparDelDist() { delDist_.clear(); }

    int codigoEstab_ = 0;
    int codigoPessoa_ = 0;
    qint64 chave_ = 0;
    QString chaveChecarBD_;
    int codigoTabCtbFis_ = 0;
    QDate dataNF_;
    QDate dataLctoFis_;
    qint64 chaveDuplicata_ = 0;
    QString numeroDuplicata_, serieDuplicata_, numeroParcela_;
    int seqPgto_ = 0;
    QDate dataPgto_;
    QString nomePessoa_, numeroNF_, especieNF_, serieNF_, subSerieNF_, compet_, observ_, descrCFOP_,
        numeroNFFinal_, numeroDAR_;
    QString chaveDadosNF_;
    double valorLctoFis_ = 0;
    int havaliarTemp_ = 0;
    bool teveEstabDistLctoAnt_ = false;
    bool ehTabelaCtbEstabDist_ = false;
    bool somentePartidasMensais_ = false;
    bool lancaGerencialGeral_ = false;
    QString textoNumeroDcto_;
    QString delDist_;
    QString ultimaDeletada_;         // company, establishment and origin key last deleted
    QSet<QString> linhasComRateio_;  // "table;line" of lines that apportion to cost centres
    QString mensagemInformar_;
};
