#pragma once

#include <QString>

// The digital audit's marks on document items (tables AUDITORLCTOFIS...): the item screens ask
// whether a value they are about to change was audited and clear the mark once the change is
// written; the audit sets marks with the statement texts given here. Only clearing writes, and
// only zeros. Items are named by company, establishment, document key and item sequence; a
// direction 0 is the entry book, any other value the exit book. One instance per process
// (ServicoLctosAuditados()); main thread only.
class TVorbServicoLctosAuditados {
  public:
    static TVorbServicoLctosAuditados& GetInstance();

    // True when the item's row exists and the named mark is not 0.
    bool PossuiLctoEntICMSAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    bool PossuiLctoEntIPIAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    bool PossuiLctoEntSTAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    bool PossuiLctoEntPisCofinsAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    bool PossuiLctoEntSubstTribDIFALAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    bool PossuiLctoEntSubstTribMVAAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    bool PossuiLctoEntSubstTribPrecoPauta(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    bool PossuiLctoSaiICMSAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    bool PossuiLctoSaiIPIAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    bool PossuiLctoSaiSTAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    bool PossuiLctoSaiPisCofinsAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);

    // True when the item has a row of marks, whatever they hold.
    bool PossuiLctoEntProdutoAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    bool PossuiLctoSaiProdutoAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    bool PossuiLctoEntProdutoPisCofinsAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    bool PossuiLctoSaiProdutoPisCofinsAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    bool PossuiLctoEntProdutoSubTribAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    bool PossuiLctoEntSubTribAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    bool PossuiLctoSaiProdutoSubTribAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    bool PossuiLctoProdutoAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq, int mov);
    bool PossuiLctoProdutoPisCofinsAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq,
                                            int mov);
    bool PossuiLctoProdutoSubTribAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq, int mov);
    // `mov` "ENT" or "SAI".
    bool PossuiLctoSubTribAuditado(int codigoEmpresa, int codigoEstab, qint64 chave, int seq,
                                   const QString& mov);

    // Each sets one mark of the item to 0, in its own write transaction; an item without a row
    // is left as it is. Raises "Erro ao Atualizar Auditoria: " and the cause after a rollback.
    void AtualizarAuditorEntICMS(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    void AtualizarAuditorEntIPI(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    void AtualizarAuditorEntST(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    void AtualizarAuditorEntPisCofins(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    void AtualizarAuditorEntSubTribDIFAL(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    void AtualizarAuditorEntSubTribMVA(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    void AtualizarAuditorEntSubTribPrecoPauta(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    void AtualizarAuditorSaiICMS(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    void AtualizarAuditorSaiIPI(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    void AtualizarAuditorSaiST(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    void AtualizarAuditorSaiPisCofins(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    void AtualizarAuditorSaiSubTribMVA(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);
    void AtualizarAuditorSaiSubTribPrecoPauta(int codigoEmpresa, int codigoEstab, qint64 chave, int seq);

    // Statement texts for the audit, with "%s" placeholders: inserts take company, establishment,
    // document key, sequence and mark value; updates take mark value, company, document key and
    // sequence. `movimento` 0 is the entry table, any other value the exit table.
    static QString GetSqlInsertProdutoAuditoriaICMS(int movimento);
    static QString GetSqlUpdateProdutoAuditoriaICMS(int movimento);
    static QString GetSqlInsertProdutoAuditoriaIPI(int movimento);
    static QString GetSqlUpdateProdutoAuditoriaIPI(int movimento);
    static QString GetSqlInsertProdutoAuditoriaPisCofins(int movimento);
    static QString GetSqlUpdateProdutoAuditoriaPisCofins(int movimento);
    static QString GetSqlInsertSubTribDIFAL();  // entries only: exit ST lines carry no DIFAL mark
    static QString GetSqlUpdateSubTribDIFAL();
    static QString GetSqlInsertSubTribMVA(int movimento);
    static QString GetSqlUpdateSubTribMVA(int movimento);
    static QString GetSqlInsertSubTribPrecoPauta(int movimento);
    static QString GetSqlUpdateSubTribPrecoPauta(int movimento);
};

TVorbServicoLctosAuditados& ServicoLctosAuditados();
