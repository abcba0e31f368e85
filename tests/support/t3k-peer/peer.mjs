// A stand-in for the TONE3000 service, for the sign-in, browsing and capture tests: oidc-provider
// on 127.0.0.1 with one public native client (no secret, so S256 PKCE is required; any
// loopback port on its redirect URI), refresh tokens always issued and rotated. It signs
// its one user in by itself and serves /api/v1/user for the tokens it issued. Prints
// "PORT <n> S3 <m>" once listening. Options:
//   --ttl=<s>            access token lifetime (default 3600)
//   --deny               the user declines
//   --canceled           the redirect back also says canceled=true
//   --rewrite-state      the state of the last hop is not the one sent
//   --select-tone=<id>   the tone a select_tone prompt picks
//   --expired-uploads    upload URLs are signed with an Expires already past
//   --sign-type=<type>   upload URLs are signed for this Content-Type, whatever they list
//   --upload-ttl=<s>     upload tickets (URL and upload id) live this long (default 600)
//   --client-id=<id>     the client's id, for the program's own built-in one
//   --models=<folder>    where the catalogue's model files are (A2.nam, wavenet.nam, lstm.nam)
//   --training-steps=<n> fetches a training takes to succeed (default 3)
//   --fail-token=<status> the token endpoint answers every exchange with this status and an
//                        OAuth error (invalid_grant, "The code could not be exchanged.")
// "/api/v1/uploads" hands out slots on an S3 stand-in (s3rver, its own 127.0.0.1 port, one
// bucket "uploads"): version-2 query-signed PUT URLs (s3rver's default key) over method,
// Content-Type, Expires and resource, which s3rver checks. Kind "audio" lists
// "audio/wav"; any other kind lists no type.
// Revocation (RFC 7009) is at /api/v1/oauth/revoke, named in the discovery metadata.
// GET /peer/log answers what it saw, as JSON; each request the S3 stand-in sees is an event
// "s3" with its method and path. The rest of the API (catalogue.mjs) answers the tokens it
// issued: a small catalogue to browse and download, and the capture tool's Tone Packs and
// trainings; a training starts only from recordings the S3 stand-in took whole.
import { createHmac } from 'node:crypto';
import { mkdtempSync, rmSync } from 'node:fs';
import http from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import Provider from 'oidc-provider';
import S3rver from 's3rver';
import { createApi } from './catalogue.mjs';

const options = Object.fromEntries(process.argv.slice(2).map((arg) => {
  const [name, value] = arg.replace(/^--/, '').split('=');
  return [name, value ?? true];
}));
const ttl = Number(options.ttl ?? 3600);
const clientId = options['client-id'] ?? 'rigwriteTESTTESTTESTTESTTESTTESTTESTTEST';
const base = '/api/v1/oauth';
const log = [];
const prompts = new Map(); // state -> { prompt, toneId }

function send(res, status, body) {
  res.writeHead(status, { 'Content-Type': 'application/json', 'Cache-Control': 'no-store' });
  res.end(JSON.stringify(body));
}

const s3Folder = mkdtempSync(join(tmpdir(), 'rigwright-s3-'));
process.on('exit', () => rmSync(s3Folder, { recursive: true, force: true }));
process.on('SIGTERM', () => process.exit(0));
const s3 = new S3rver({
  address: '127.0.0.1',
  port: 0,
  silent: true,
  resetOnClose: true,
  directory: s3Folder,
  configureBuckets: [{ name: 'uploads' }],
});
await s3.run();
const s3Port = s3.httpServer.address().port;
const stored = new Set(); // upload ids whose bytes s3rver took
s3.httpServer.on('request', (req, res) => {
  const path = req.url.split('?')[0];
  log.push({ event: 's3', method: req.method, path, s3_port: s3Port });
  res.on('finish', () => {
    if (req.method === 'PUT' && res.statusCode === 200) stored.add(path.replace(/^\/uploads\//, ''));
  });
});
const uploadTtl = Number(options['upload-ttl'] ?? 600);
let uploadCount = 0;

function signedPutUrl(key, contentType) {
  const expires = Math.floor(Date.now() / 1000) + (options['expired-uploads'] ? -60 : uploadTtl);
  const resource = `/uploads/${key}`;
  const signature = createHmac('sha1', 'S3RVER')
    .update(['PUT', '', contentType, String(expires), resource].join('\n'), 'utf8').digest('base64');
  return `http://127.0.0.1:${s3Port}${resource}?AWSAccessKeyId=S3RVER&Expires=${expires}`
    + `&Signature=${encodeURIComponent(signature)}`;
}

function readBody(req) {
  return new Promise((resolve) => {
    const chunks = [];
    req.on('data', (chunk) => chunks.push(chunk));
    req.on('end', () => resolve(Buffer.concat(chunks).toString('utf8')));
  });
}

const server = http.createServer();
server.listen(0, '127.0.0.1', () => {
  const { port } = server.address();
  const provider = new Provider(`http://127.0.0.1:${port}`, {
    clients: [{
      client_id: clientId,
      application_type: 'native',
      token_endpoint_auth_method: 'none',
      redirect_uris: ['http://127.0.0.1/callback'],
      grant_types: ['authorization_code', 'refresh_token'],
      response_types: ['code'],
    }],
    routes: { authorization: `${base}/authorize`, token: `${base}/token`, revocation: `${base}/revoke` },
    features: { revocation: { enabled: true }, devInteractions: { enabled: false } },
    pkce: { required: () => true },
    issueRefreshToken: async (ctx, client) => client.grantTypeAllowed('refresh_token'),
    rotateRefreshToken: () => true,
    ttl: { AccessToken: ttl, AuthorizationCode: 60, Interaction: 600, Session: 3600, Grant: 86400, RefreshToken: 86400 },
    cookies: { keys: ['rigwright-peer-cookie-key'] },
    interactions: { url: (ctx, interaction) => `/interaction/${interaction.uid}` },
    findAccount: async (ctx, sub) => ({ accountId: sub, claims: async () => ({ sub }) }),
  });
  provider.on('server_error', (ctx, error) => console.error('server_error', error));
  const handle = provider.callback();

  async function interaction(req, res) {
    const details = await provider.interactionDetails(req, res);
    if (options.deny) {
      return provider.interactionFinished(req, res,
        { error: 'access_denied', error_description: 'The user declined.' }, { mergeWithLastSubmission: false });
    }
    if (details.prompt.name === 'login') {
      return provider.interactionFinished(req, res, { login: { accountId: 'peer-user' } }, { mergeWithLastSubmission: false });
    }
    const grant = details.grantId ? await provider.Grant.find(details.grantId)
      : new provider.Grant({ accountId: details.session.accountId, clientId: details.params.client_id });
    const missing = details.prompt.details;
    if (missing.missingOIDCScope) grant.addOIDCScope(missing.missingOIDCScope.join(' '));
    if (missing.missingOIDCClaims) grant.addOIDCClaims(missing.missingOIDCClaims);
    for (const [indicator, scopes] of Object.entries(missing.missingResourceScopes ?? {})) {
      grant.addResourceScope(indicator, scopes.join(' '));
    }
    const grantId = await grant.save();
    return provider.interactionFinished(req, res, { consent: { grantId } }, { mergeWithLastSubmission: true });
  }

  const account = { id: 1, username: 'peer-user', avatar_url: null };
  async function userOf(req) {
    const bearer = (req.headers.authorization ?? '').replace(/^Bearer /, '');
    return (bearer ? await provider.AccessToken.find(bearer) : undefined) ? account : undefined;
  }
  const api = createApi({ options, log, origin: () => `http://127.0.0.1:${port}`, userOf, uploads: { stored } });

  async function user(req, res) {
    const bearer = (req.headers.authorization ?? '').replace(/^Bearer /, '');
    const token = bearer ? await provider.AccessToken.find(bearer) : undefined;
    log.push({ event: 'user', ok: !!token });
    if (!token) return send(res, 401, { error: 'invalid_token' });
    return send(res, 200, account);
  }

  async function uploads(req, res) {
    const bearer = (req.headers.authorization ?? '').replace(/^Bearer /, '');
    const token = bearer ? await provider.AccessToken.find(bearer) : undefined;
    const body = await readBody(req);
    log.push({ event: 'uploads', ok: !!token, s3_port: s3Port });
    if (!token) return send(res, 401, { error: 'invalid_token' });
    let asked;
    try {
      asked = JSON.parse(body).uploads ?? [];
    } catch {
      return send(res, 400, { error: 'invalid_request' });
    }
    const expiresAt = new Date(Date.now() + uploadTtl * 1000).toISOString();
    return send(res, 200, {
      uploads: asked.map((upload) => {
        const uploadId = `up-${++uploadCount}`;
        const listed = upload.kind === 'audio' ? 'audio/wav' : '';
        const signed = options['sign-type'] ?? listed;
        return {
          upload_id: uploadId,
          url: signedPutUrl(uploadId, signed),
          method: 'PUT',
          headers: listed ? { 'Content-Type': listed } : {},
          url_expires_at: expiresAt,
          expires_at: expiresAt,
        };
      }),
    });
  }

  // The service's own prompts are not OAuth prompts: take them off the request and answer
  // them on the way back.
  function authorize(req, url) {
    const q = url.searchParams;
    log.push({
      event: 'authorize',
      code_challenge_method: q.get('code_challenge_method'),
      redirect_uri: q.get('redirect_uri'),
      prompt: q.get('prompt'),
    });
    const prompt = q.get('prompt');
    if (prompt === 'select_tone' || prompt === 'load_tone') {
      prompts.set(q.get('state'), { prompt, toneId: q.get('tone_id') });
      q.delete('prompt');
      q.delete('tone_id');
    }
    if (!q.has('scope')) q.set('scope', 'openid');
    req.url = url.pathname + url.search;
  }

  // The last hop goes to the app's loopback server: add what the service's page would.
  function rewriteRedirect(res) {
    const setHeader = res.setHeader.bind(res);
    res.setHeader = (name, value) => {
      if (String(name).toLowerCase() === 'location' && typeof value === 'string' && value.startsWith('http://127.0.0.1:')
          && new URL(value).pathname === '/callback') {
        const target = new URL(value);
        const asked = prompts.get(target.searchParams.get('state'));
        if (asked?.prompt === 'select_tone' && options['select-tone']) target.searchParams.set('tone_id', options['select-tone']);
        if (asked?.prompt === 'load_tone') target.searchParams.set('tone_id', asked.toneId ?? '');
        if (options.canceled) target.searchParams.set('canceled', 'true');
        if (options['rewrite-state']) target.searchParams.set('state', 'rewritten');
        log.push({ event: 'redirect', has_code: target.searchParams.has('code') });
        value = target.toString();
      }
      return setHeader(name, value);
    };
  }

  server.on('request', async (req, res) => {
    try {
      const url = new URL(req.url, `http://127.0.0.1:${port}`);
      if (url.pathname === '/peer/log') return send(res, 200, log);
      if (url.pathname === '/api/v1/user') return await user(req, res);
      if (url.pathname === '/api/v1/uploads' && req.method === 'POST') return await uploads(req, res);
      if (url.pathname.startsWith('/interaction/')) return await interaction(req, res);
      if (await api(req, res, url, send, readBody)) return undefined;
      if (url.pathname === `${base}/authorize`) authorize(req, url);
      if (url.pathname === `${base}/token` && options['fail-token']) {
        log.push({ event: 'token', failed: true });
        return send(res, Number(options['fail-token']), { error: 'invalid_grant', error_description: 'The code could not be exchanged.' });
      }
      if (url.pathname === `${base}/token`) log.push({ event: 'token' });
      if (url.pathname === `${base}/revoke`) log.push({ event: 'revoke' });
      rewriteRedirect(res);
      return handle(req, res);
    } catch (error) {
      console.error(error);
      return send(res, 500, { error: 'server_error' });
    }
  });
  process.stdout.write(`PORT ${port} S3 ${s3Port}\n`);
});
// Goes with the test that started it.
process.stdin.on('end', () => s3.close(() => process.exit(0)));
process.stdin.resume();
