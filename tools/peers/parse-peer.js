// One Parse application for the tests, configured from the environment:
//   PEER_PORT, PEER_APP_ID, PEER_REST_KEY, PEER_MASTER_KEY, PEER_DATABASE_URI,
//   PEER_FILES_DIR, PEER_PUBLIC_UPLOAD ("1" lets uploads without a session through).
const path = require('path');
const { ParseServer } = require('parse-server');
const FSFilesAdapter = require('@parse/fs-files-adapter');

const port = Number(process.env.PEER_PORT);
const publicUpload = process.env.PEER_PUBLIC_UPLOAD === '1';

ParseServer.startApp({
  appId: process.env.PEER_APP_ID,
  restAPIKey: process.env.PEER_REST_KEY,
  masterKey: process.env.PEER_MASTER_KEY,
  databaseURI: process.env.PEER_DATABASE_URI,
  port,
  host: '127.0.0.1',
  mountPath: '/1',
  serverURL: `http://127.0.0.1:${port}/1`,
  cloud: path.join(__dirname, 'cloud', 'main.js'),
  filesAdapter: new FSFilesAdapter({ filesSubDirectory: process.env.PEER_FILES_DIR }),
  allowClientClassCreation: true,
  fileUpload: {
    enableForPublic: publicUpload,
    enableForAnonymousUser: publicUpload,
    enableForAuthenticatedUser: true,
  },
  logLevel: 'warn',
  verbose: false,
}).catch((err) => {
  console.error('parse peer failed to start:', err);
  process.exit(1);
});
